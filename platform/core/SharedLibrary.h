#pragma once
// A library the game loads while it runs instead of at start-up: the
// audio mixer, the web transfer library and the window stack are mapped
// only by the runs that use them, so a headless session never pays the
// loader for them. A library stays loaded for the rest of the process
// (threads it started may outlive whoever asked for it).
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

namespace tr {

class SharedLibrary {
 public:
  // A system library by its versioned name (libfoo.so.N), found where the
  // loader finds what the executable links; or a file by its absolute path.
  // Nothing, with `error` saying why, when it cannot be loaded.
  static std::optional<SharedLibrary> Open(const std::string& nameOrPath, std::string& error);
  // The file `name` in the running executable's own folder (from
  // /proc/self/exe, never the current folder or a search path); empty when
  // the executable cannot be found.
  static std::filesystem::path BesideExecutable(const std::string& name);

  // Points `function` at the library's symbol `name`; false, with `error`
  // naming it, when the library has no such symbol.
  template <class Function>
  bool Bind(const char* name, Function& function, std::string& error) const {
    void* symbol = Symbol(name);
    if (!symbol) {
      error = description_ + " lacks " + name;
      return false;
    }
    static_assert(sizeof function == sizeof symbol);
    std::memcpy(&function, &symbol, sizeof function);
    return true;
  }

 private:
  SharedLibrary(void* handle, std::string description) : handle_(handle), description_(std::move(description)) {}
  void* Symbol(const char* name) const;

  void* handle_;
  std::string description_;
};

// The members of a table of a C library's functions, for LoadOnce:
//   #define TR_FOO_FUNCTIONS(X) X(foo_, open) X(foo_, read)
//   struct Foo { TR_LIBRARY_FUNCTIONS("libfoo.so.1", TR_FOO_FUNCTIONS) };
// gives Foo the members `open` and `read`, pointers to foo_open and
// foo_read, and LoadFunctions, which binds them all. (A member drops the
// prefix: a library may spell its own name as a macro, as curl does for
// curl_easy_setopt.)
#define TR_LIBRARY_MEMBER(prefix, name) decltype(&prefix##name) name = nullptr;
#define TR_LIBRARY_BIND(prefix, name) &&library->Bind(#prefix #name, name, error)
#define TR_LIBRARY_FUNCTIONS(file, list)                                              \
  list(TR_LIBRARY_MEMBER) bool LoadFunctions(std::string& error) {                    \
    std::optional<::tr::SharedLibrary> library = ::tr::SharedLibrary::Open(file, error); \
    return library list(TR_LIBRARY_BIND);                                             \
  }

// A table of a library's functions (TR_LIBRARY_FUNCTIONS), loaded on first
// use and shared by the whole process, then started by the table's own
// `bool Start(std::string& error)` when it has one; null, with the reason in
// `error`, when it cannot be loaded (asked again, the same reason).
template <class Table>
const Table* LoadOnce(std::string& error) {
  static std::string why;
  static const Table* loaded = [] {
    static Table table;
    bool ready = table.LoadFunctions(why);
    if constexpr (requires { table.Start(why); }) ready = ready && table.Start(why);
    return ready ? &table : nullptr;
  }();
  if (!loaded) error = why;
  return loaded;
}

}  // namespace tr
