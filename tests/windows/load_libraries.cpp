// load_libraries NAME=SYMBOL...: every NAME.dll of the working directory loads,
// one at a time, and has the export SYMBOL.
#include <windows.h>

#include <cstdio>
#include <string>

// An argument without an equals sign ends the run at once with 2. Libraries that fail are only
// counted, so the rest are still checked before the run ends with 1.
int wmain(int argc, wchar_t** argv) {
  int failures = 0;
  for (int i = 1; i < argc; ++i) {
    std::wstring pair = argv[i];
    std::size_t equals = pair.find(L'=');
    if (equals == std::wstring::npos) {
      std::fprintf(stderr, "%ls: not NAME=SYMBOL\n", argv[i]);
      return 2;
    }
    std::wstring path = L".\\" + pair.substr(0, equals) + L".dll";
    // Each wide character is narrowed to one char, which keeps ASCII names intact.
    std::string symbol(pair.begin() + static_cast<std::ptrdiff_t>(equals) + 1, pair.end());  // ASCII
    HMODULE library = LoadLibraryW(path.c_str());
    if (!library) {
      std::fprintf(stderr, "%ls: does not load (error %lu)\n", path.c_str(), GetLastError());
      ++failures;
      continue;
    }
    // There is no continue here, so a library lacking the export is still freed below.
    if (!GetProcAddress(library, symbol.c_str())) {
      std::fprintf(stderr, "%ls: no export %s (error %lu)\n", path.c_str(), symbol.c_str(), GetLastError());
      ++failures;
    }
    FreeLibrary(library);
  }
  return failures ? 1 : 0;
}
