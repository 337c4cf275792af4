#pragma once

#include <string>

namespace redoubt {

/// The desktop's clipboard while a window is open, and one of the program's own otherwise.
class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& text);
};

}  // namespace redoubt
