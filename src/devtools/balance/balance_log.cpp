/*
 * Keeps the results of played waves in a shared list and mirrors them in a CSV file.
 * `ReadDataGameplay` fills the list from the file and marks those records as old; `AddData` then
 * merges new plays into this run's records and rewrites the whole file from the list. Reading must
 * therefore come before the first save, or the earlier records would be lost from the file.
 * `ReadData` and `CreateData` are counterparts, so a change to the columns has to be made in both.
 */
#include "devtools/balance/balance_log.h"

#include "battle/modes/game_play_manager.h"
#include "devtools/balance/share_sheet.h"
#include "engine/core/log.h"
#include "engine/core/port.h"
#include "engine/core/text_tools.h"
#include "framework/toast/toast_manager.h"
#include "framework/utils/files.h"
#include "framework/utils/parsing.h"

namespace redoubt {
namespace {

constexpr std::string_view failText = "Fail";

// Reverses `HpText`: "-12" gives 12, "0" gives 0, and "Fail" gives a failed play with 0, as the
// file does not keep the health lost in a failure.
LogDataGameplayItem ReadPlay(std::string_view hpText, std::string_view adText) {
    const bool isFail = hpText.find(failText) != hpText.npos;
    // The minus sign is dropped because `HpDeducted` holds the loss as a positive number.
    if (const std::size_t minus = hpText.find('-'); minus != hpText.npos) hpText.remove_prefix(minus + 1);
    return {isFail ? 0 : StaticUtils::StringToInt(hpText), StaticUtils::StringToInt(adText), isFail};
}

std::string HpText(const LogDataGameplayItem& play) {
    if (play.isFail) return std::string(failText);
    return play.HpDeducted == 0 ? "0" : fmt::format("-{}", play.HpDeducted);
}

std::size_t GetLengthListMax() {
    std::size_t most = 0;
    for (const LogDataGamePlay& record : *BalanceLog::logDataGamePlays) most = std::max(most, record.items.size());
    return most;
}

}  // namespace

std::string BalanceLog::FilePath() const {
    return StaticUtils::GetAbsolutePath("LogDatas/" + name + ".csv");
}

void BalanceLog::ReadDataGameplay() {
    const std::string path = FilePath();
    // The list outlasts a reload of the game, so a list that already has records is left alone;
    // reading again would replace this run's records with old ones.
    if (!IsOn() || !logDataGamePlays->empty() || !StaticUtils::CheckFileExist(path, true)) return;
    try {
        *logDataGamePlays = ReadData(StaticUtils::ReadTextFile(path, true));
    } catch (const std::exception& error) {
        Log::Warning("[BALANCE] {} is malformed, and the log starts empty: {}", path, error.what());
        // The next finished battle would write over it.
        std::error_code ignored;
        // With an error code the rename reports failure instead of throwing, so loading goes on
        // either way.
        std::filesystem::rename(path, path + ".malformed", ignored);
    }
}

std::vector<LogDataGamePlay> BalanceLog::ReadData(std::string_view csv) {
    const std::vector<std::string> lines = SplitLines(csv);
    if (lines.empty()) return {};
    // The header sets how many columns each line must have: three plays make 2 + 2 * 3 = 8.
    const std::size_t width = SplitText(lines.front(), ',').size();

    std::vector<LogDataGamePlay> records;
    for (const std::string& line : std::span(lines).subspan(1)) {
        const std::vector<std::string> cells = SplitText(line, ',');
        LogDataGamePlay record{StaticUtils::StringToInt(cells.at(0)), StaticUtils::StringToInt(cells.at(1)), {}, true};
        for (std::size_t column = 2; column + 1 < width; column += 2) {
            // Blank cells are padding after a wave's last play, not a play with no loss, which is
            // written as "0".
            if (!Trim(cells.at(column)).empty()) record.items.push_back(ReadPlay(cells[column], cells.at(column + 1)));
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<std::string> BalanceLog::CreateData() {
    const std::size_t plays = GetLengthListMax();
    std::vector<std::string> lines{"Stage,Wave"};
    for (std::size_t number = 1; number <= plays; ++number)
        lines.front() += fmt::format(",Hp_Deducted_{0},Amount_Ad_{0}", number);

    for (const LogDataGamePlay& record : *logDataGamePlays) {
        // The reference stays valid because no further line is added until the next pass of the
        // loop.
        std::string& line = lines.emplace_back(fmt::format("{},{}", record.stage, record.wave));
        for (const LogDataGameplayItem& play : record.items)
            line += fmt::format(",{},{}", HpText(play), play.amountWatchAd);
        // Pads the line to the header's width, since `ReadData` throws for a short one. If the
        // longest record has 3 plays and this one has 1, 4 commas are added.
        line.append(2 * (plays - record.items.size()), ',');
    }
    return lines;
}

void BalanceLog::AddData(const std::vector<LogDataGamePlay>& records) {
    if (!IsOn()) return;
    // This overload changes just the list, so the file is written once, after the last record.
    for (const LogDataGamePlay& record : records) AddData(record);
    SaveDataLogGameplay();
}

void BalanceLog::AddData(const LogDataGamePlay& record) {
    if (!IsOn() || !GamePlayManager::instance) return;
    if (LogDataGamePlay* known = GetLogDataGameplay(record.stage, record.wave)) {
        known->items.insert(known->items.end(), record.items.begin(), record.items.end());
    } else {
        // The new record keeps `isOldData` false, so the next play of the same wave finds it.
        logDataGamePlays->push_back({record.stage, record.wave, record.items});
    }
}

void BalanceLog::SaveDataLogGameplay() const {
    StaticUtils::WriteTextFile(FilePath(), JoinText(CreateData(), "\n") + "\n", true);
}

// Skips records from the file. The pointer holds only until the list next grows, which may move
// its records.
LogDataGamePlay* BalanceLog::GetLogDataGameplay(int stage, int wave) {
    for (LogDataGamePlay& record : *logDataGamePlays) {
        if (!record.isOldData && record.stage == stage && record.wave == wave) return &record;
    }
    return nullptr;
}

int BalanceLog::GetTime(int stage, int wave) {
    const LogDataGamePlay* record = GetLogDataGameplay(stage, wave);
    // Two plays recorded in this run give 3; a wave with no record gives 1.
    return record ? static_cast<int>(record->items.size()) + 1 : 1;
}

void BalanceLog::ShareFile() const {
    // Shares the file as last saved, without writing it anew.
    if (logDataGamePlays->empty()) return ToastManager::DisplayNoLocalizedToast("Data is null");
    Port<ShareSheet>::Get().Share({.path = FilePath(),
                                   .text = "File Log Gameplay",
                                   .mimeType = "text/plain",
                                   .chooserTitle = "Select Sharing App"});
}

}  // namespace redoubt
