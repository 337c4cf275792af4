#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/global.h"

namespace redoubt {

/// One play of one wave.
struct LogDataGameplayItem {
    int HpDeducted = 0;
    int amountWatchAd = 0;
    bool isFail = false;

    bool operator==(const LogDataGameplayItem&) const = default;
};

/// The plays of one wave, in order.
struct LogDataGamePlay {
    int stage = 0;
    int wave = 0;
    std::vector<LogDataGameplayItem> items;
    /// Read from the file. New plays of the same wave get a record of their own.
    bool isOldData = false;

    bool operator==(const LogDataGamePlay&) const = default;
};

/// How hard each wave has proved, kept as a CSV file in the player's data folder. Switched off, it stays empty.
class BalanceLog {
public:
    explicit BalanceLog(bool isEnabled) : name(isEnabled ? "LogBlanceMode" : "") {}

    /// A file that is missing or malformed gives no records. A malformed one is kept beside the log.
    void ReadDataGameplay();
    /// Throws for a short line and for a cell that is no number.
    static std::vector<LogDataGamePlay> ReadData(std::string_view csv);
    /// The file's lines, header first.
    static std::vector<std::string> CreateData();

    /// Appends the plays to this run's records, and writes the file.
    void AddData(const std::vector<LogDataGamePlay>& records);
    /// Appends one record's plays to this run's record of its wave, without writing. Only during a battle.
    void AddData(const LogDataGamePlay& record);
    /// This run's record of a wave, or null; and the number that its next play will bear.
    static LogDataGamePlay* GetLogDataGameplay(int stage, int wave);
    static int GetTime(int stage, int wave);

    void ShareFile() const;
    std::string FilePath() const;

    /// Those of the file first. They outlast a reload of the game.
    inline static Global<std::vector<LogDataGamePlay>> logDataGamePlays;
    /// Of the file, without its extension; empty while the log is off.
    const std::string name;

private:
    bool IsOn() const { return !name.empty(); }
    void SaveDataLogGameplay() const;
};

}  // namespace redoubt
