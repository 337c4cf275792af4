/*
 * Demangles the name that the compiler gives a type and cuts off its outer scopes, keeping the raw
 * name where demangling fails.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace redoubt {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // The search runs backwards from the first '<', so scopes in template arguments do not count:
    // "a::Box<b::Item>" gives "Box<b::Item>".
    const auto scopeEnd = name.rfind("::", name.find('<'));
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

}  // namespace redoubt
