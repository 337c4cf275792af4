#pragma once

#include <string>

namespace redoubt {

/// Small values that outlive the run, kept in the data folder. Every change is stored at once.
class Preferences {
public:
    static bool Has(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = {});
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static void Delete(const std::string& key);
    static void DeleteAll();
};

}  // namespace redoubt
