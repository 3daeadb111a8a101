#pragma once
// UTF-16 and the two UTF-8 forms that meet at the JNI boundary.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace frame {

// Standard UTF-8; a lone surrogate becomes U+FFFD.
std::string utf16ToUtf8(const char16_t* units, std::size_t count);

// JNI's modified UTF-8 for NewStringUTF: characters outside the BMP as two
// three-byte surrogates, NUL as C0 80, malformed bytes as U+FFFD.
std::string toModifiedUtf8(std::string_view utf8);

}  // namespace frame
