/*
 * Turns a ResultMap into a compact JSON object of string members, kept in the map's iteration
 * order.
 */
#include "frame/result_map.h"

#include <stdexcept>

// A failed assertion must never abort the host's process.
#define RAPIDJSON_ASSERT(x) \
  do {                      \
    if (!(x)) throw std::logic_error("rapidjson: " #x); \
  } while (0)
// A throw inside a noexcept function would end the process through std::terminate, so RapidJSON's
// checks there are dropped.
#define RAPIDJSON_NOEXCEPT_ASSERT(x) ((void)0)
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace frame {

std::string mapToJson(const ResultMap& map) {
  rapidjson::Document document(rapidjson::kObjectType);
  auto& allocator = document.GetAllocator();
  for (const auto& [name, text] : map) {
    // Given the allocator, the value copies the characters, up to the first NUL byte.
    rapidjson::Value key(name.c_str(), allocator);
    rapidjson::Value value(text.c_str(), allocator);
    document.AddMember(key, value, allocator);
  }
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
  document.Accept(writer);
  return std::string(buffer.GetString(), buffer.GetSize());
}

}  // namespace frame
