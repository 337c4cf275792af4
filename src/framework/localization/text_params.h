#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/composite_format.h"

namespace redoubt {

class TextParam;
/// The values for {0}, {1} ... of a localised text: `{gold, 1.5f, "name", LocalizedParameter{"uitext_stage", {3}}}`.
using TextParams = std::vector<TextParam>;

/// A localised text inside another. It is translated each time that the outer one is.
struct LocalizedParameter {
    std::string key;
    TextParams parameters;

    std::string ToString() const;
};

/// A number, a time, a literal text or a `LocalizedParameter`.
class TextParam {
public:
    template <std::convertible_to<FormatArg> Plain>
    TextParam(const Plain& plain) : value(FormatArg(plain)) {}
    TextParam(LocalizedParameter localized) : value(std::move(localized)) {}

    /// As it reads in the current language.
    FormatArg Resolve() const;

private:
    std::variant<FormatArg, LocalizedParameter> value;
};

}  // namespace redoubt
