#pragma once

#include <string>

#include "devtools/balance/balance_log.h"
#include "devtools/balance/sheet_client.h"
#include "devtools/validator/validation_report.h"
#include "framework/common/scene_singleton.h"

namespace redoubt {

/// The part of the developers' tools that outlives scenes: the opening check of the content, the balance log and its
/// upload. In a player's game both switches are off, and it does nothing. What the checks find gathers in its
/// `errors` and `changeDatas` until `LogData` shows it.
class LogController : public SceneSingleton<LogController>, public ValidationReport {
public:
    struct Settings {
        bool isEnableValidateData = false;
        bool isEnableLogData = false;
        /// Holds the sources, `tables` and `maps`.
        std::string contentFolder;
    };

    explicit LogController(Settings settings) : settings(std::move(settings)), log(this->settings.isEnableLogData) {}

    /// Checks the three modes, compares the maps with their reference copies, and shows whatever it finds.
    void CheckAllMode();
    /// Whether the campaign's waves have faults, which join the others found. Never while the check is switched off.
    bool IsErrorDataEnemySpawnNormal();
    /// Shows what has been found, if anything, and then forgets it.
    Task<> LogData();

    const Settings settings;
    BalanceLog log;
    SheetClient sheets;

private:
    void Start() override;
    Task<> StartGGSheet();
};

}  // namespace redoubt
