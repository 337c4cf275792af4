#pragma once

#include <string>
#include <typeinfo>

namespace redoubt {

/// A class's name without its namespace, e.g. "PopupShop".
std::string TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = TypeName(typeid(T));
    return name;
}

}  // namespace redoubt
