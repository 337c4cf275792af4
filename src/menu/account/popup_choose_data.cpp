/*
 * Shows the progress in the cloud copy next to the local progress and runs the callback for the
 * side that the player keeps. OpenChooseData opens the popup and fills it from a map of model
 * names to JSON. Compare turns each model it knows into rows, and each row colours its own two
 * figures. A press goes through Choose, which sets `isChosen`, and OnClosePopup reads that flag to
 * tell a choice from a dismissal.
 */
#include "menu/account/popup_choose_data.h"

#include "config/config_manager.h"
#include "config/tables/turret_config.h"
#include "engine/core/log.h"
#include "player/controllers/stage_controller.h"
#include "player/controllers/tower_controller.h"
#include "player/models/stage_model.h"
#include "player/models/tower_model.h"
#include "player/saves/model_kinds.h"
#include "widgets/kit.h"
#include "widgets/localization/localize_helper.h"

namespace redoubt {

namespace {

// Headings, figures and buttons share this width through TableRow, which keeps the two sides in
// line as columns.
constexpr float sideWidth = 360;

std::vector<RowData> CompareStages(const std::string& json) {
    // The JSON fills a temporary model, so the player's own StageModel stays as it is while the
    // two are compared.
    StageModel server;
    PopulateModel(json, server);
    return {{"uitext_highest_stage_cleared", StageController::GetStageMaxClear(server),
             StageController::GetStageMaxClear()}};
}

std::vector<RowData> CompareTowers(const std::string& json) {
    TowerModel server;
    PopulateModel(json, server);
    std::vector<RowData> rows;
    // The rows follow the config's list of towers, not the contents of the copy, so a tower gets a
    // row even if both sides have the same level.
    for (const ObjectType type : ConfigManager::GetConfig<TurretConfig>().GetAllTower()) {
        rows.push_back({LocalizeHelper::GetNameObjectType(type), TowerController::GetMaxLvTower(server, type),
                        TowerController::GetMaxLvTower(type)});
    }
    return rows;
}

/// A damaged model gives no rows, and so leaves the player the choice of the local saves.
std::vector<RowData> Compare(const std::string& model, const std::string& json) {
    // The rows are returned only when complete: if reading fails halfway, none of that model's
    // rows appear. A model of any other kind also gives an empty list, without a log entry.
    try {
        if (model == StageModel::className) return CompareStages(json);
        if (model == TowerModel::className) return CompareTowers(json);
    } catch (const std::exception& error) {
        Log::Error("[account] the cloud's {} cannot be read: {}", model, error.what());
    }
    return {};
}

View TableRow(const View& name, const View& server, const View& local) {
    return Row(Gap::Small, name.Grow(), server.Width(sideWidth), local.Width(sideWidth));
}

}  // namespace

View ItemRowChooseDataPresenter::Build() {
    const View figure = Value({}, TextStyle::Heading);
    return Card(TableRow(Label({}).AlignText(Align::Start).BIND(txtName), figure.BIND(txtServerVal),
                         figure.BIND(txtLocalVal)))
        .Padding({28, 6, 0, 10})
        .MinSize(0, 72);
}

void ItemRowChooseDataPresenter::SetData(const RowData& rowData) {
    constexpr Color ahead = Color::Hex(0x00ff00), behind = Color::Hex(0xff0000);
    txtName->SetKey(rowData.name);
    txtServerVal->SetText(std::to_string(rowData.serverVal));
    txtLocalVal->SetText(std::to_string(rowData.localVal));
    // Equal figures keep the default colour. Otherwise the higher one is green: with 12 on the
    // server and 9 here, the 12 turns green and the 9 red.
    if (rowData.serverVal == rowData.localVal) return;
    txtServerVal->color = rowData.serverVal > rowData.localVal ? ahead : behind;
    txtLocalVal->color = rowData.serverVal > rowData.localVal ? behind : ahead;
}

void PopupChooseData::OpenChooseData(const Models& dicModel, Action onServer, Action onLocal, Action onDismiss) {
    PopupChooseData& popup = PopupManager::OpenPopup<PopupChooseData>();
    popup.SetData(dicModel, std::move(onServer), std::move(onLocal));
    // Set apart from SetData, which takes only the two choices. It may be empty, and closing then
    // does nothing extra.
    popup.onDismiss = std::move(onDismiss);
}

View PopupChooseData::Build() {
    const auto side = [](const char* glyph, const char* key) {
        return Row(Gap::Small, Glyph(glyph).Tint(Theme::accent), Label(key, TextStyle::Heading)).Centered();
    };
    const View heads =
        TableRow({}, side("cloud", "uitext_account_choose_server"), side("home", "uitext_account_choose_local"));
    // The empty first cell keeps each button under the column that it chooses.
    const View buttons = TableRow({}, NeutralButton("uitext_account_choose_keep").BIND(btnChooseServer),
                                  NeutralButton("uitext_account_choose_keep").BIND(btnChooseLocal));
    return Dialog("uitext_account_choose_title",
                  Column(Gap::Medium, Label("uitext_account_choose_description"),
                         Well(Column(Gap::Small, heads, Column(Gap::Tiny).BIND(parentRow), buttons))),
                  {.width = 1400});
}

void PopupChooseData::SetData(const Models& dicModel, Action onServer, Action onLocal) {
    onCallbackServer = std::move(onServer);
    onCallbackLocal = std::move(onLocal);
    // Old rows go first, so calling SetData again replaces the table instead of adding to it.
    parentRow->DestroyChildren();
    for (const auto& [model, json] : dicModel) {
        for (const RowData& row : Compare(model, json)) AddItem<ItemRowChooseDataPresenter>(*parentRow).SetData(row);
    }
}

void PopupChooseData::Start() {
    BasePopup::Start();
    Subscribe(btnChooseServer->onClick, [this] { Choose(onCallbackServer); });
    Subscribe(btnChooseLocal->onClick, [this] { Choose(onCallbackLocal); });
}

void PopupChooseData::Choose(const Action& action) {
    // Must be set before ClosePopup, or OnClosePopup would take the choice for a dismissal and run
    // `onDismiss` on top of the chosen action.
    isChosen = true;
    if (action) action();
    ClosePopup();
}

void PopupChooseData::OnClosePopup(bool isRunAnim) {
    if (!isChosen && onDismiss) onDismiss();
    BasePopup::OnClosePopup(isRunAnim);
}

}  // namespace redoubt
