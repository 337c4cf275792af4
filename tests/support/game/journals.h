#pragma once

#include <fstream>

#include "framework/json/json.h"
#include "support/driver.h"

namespace redoubt {

/// What a vendor's stand-in has been sent since the last call.
inline std::vector<Json> TakeJournal(const Driver& game, const std::string& name) {
    const auto path = game.DataFolder() / "standins" / (name + ".jsonl");
    std::vector<Json> entries;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) entries.push_back(ParseJson(line));
    remove(path);
    return entries;
}

}  // namespace redoubt
