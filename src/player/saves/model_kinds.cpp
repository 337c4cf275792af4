/*
 * Keeps one table with a row for each save class, so that other code can create, convert and
 * restore models without knowing their types. A row holds plain function pointers made from
 * lambdas without captures, which lets the table be a compile-time constant, ready before any
 * dynamic initialisation. A call on a model first finds the row by the object's runtime type, then
 * goes through that row's pointer, which casts back to the concrete class.
 */
#include "player/saves/model_kinds.h"

#include "framework/json/json.h"
#include "framework/stream/binary_stream.h"
#include "player/models/ability_model.h"
#include "player/models/buff_model.h"
#include "player/models/cheat_model.h"
#include "player/models/currency_model.h"
#include "player/models/event_models.h"
#include "player/models/leaderboard_model.h"
#include "player/models/mission_model.h"
#include "player/models/setting_model.h"
#include "player/models/shop_model.h"
#include "player/models/skill_card_model.h"
#include "player/models/stage_model.h"
#include "player/models/statistic_model.h"
#include "player/models/time_model.h"
#include "player/models/tower_model.h"
#include "player/models/tutorial_model.h"
#include "player/saves/model_file.h"

namespace redoubt {

namespace {

template <class Model>
constexpr ModelKind Kind() {
    return {
        .name = Model::className,
        .type = typeid(Model),
        .create = []() -> std::unique_ptr<BasePlayerModel> { return std::make_unique<Model>(); },
        .toJson =
            [](const BasePlayerModel& model, bool friendly) {
                // The cast is unchecked, here and in the two functions below. It holds because the
                // row is looked up by the type of the very model that is passed in; a row paired
                // with another class's model would be undefined behaviour.
                const auto& typed = static_cast<const Model&>(model);
                return friendly ? StaticUtils::JsonSerializeToFriendlyText(typed) : StaticUtils::JsonSerialize(typed);
            },
        .populate = [](std::string_view json,
                       BasePlayerModel& model) { StaticUtils::JsonPopulateAndClear(json, static_cast<Model&>(model)); },
        .restore =
            [](BasePlayerModel& model, ByteSpan stored) {
                // Read into a copy, which keeps what the stored form lacks, and assigned: a read would make every
                // observable and record anew.
                Model earlier = static_cast<const Model&>(model);
                BinaryReader reader(stored);
                FileStream_binaryReader stream(reader);
                ReadOrWriteVersioned(stream, earlier);
                // Reached only when the whole stored form has been read, so a read that throws
                // leaves the model untouched.
                static_cast<Model&>(model) = earlier;
            },
    };
}

// The order is part of the save blob: append only.
constexpr ModelKind kinds[] = {
    Kind<TowerModel>(),   Kind<AbilityModel>(),     Kind<CurrencyModel>(),     Kind<StageModel>(),
    Kind<SettingModel>(), Kind<ShopModel>(),        Kind<MissionModel>(),      Kind<TimeModel>(),
    Kind<BuffModel>(),    Kind<LeaderboardModel>(), Kind<StatisticModel>(),    Kind<TutorialModel>(),
    Kind<CheatModel>(),   Kind<SkillCardModel>(),   Kind<EventEndlessModel>(), Kind<EventOfferModel>(),
};

}  // namespace

std::span<const ModelKind> ModelKinds() {
    return kinds;
}

const ModelKind& KindOf(const BasePlayerModel& model) {
    // The runtime type must match exactly: an object of a class derived from, say, TowerModel
    // finds no row and ends in the throw below.
    for (const ModelKind& kind : kinds) {
        if (kind.type == typeid(model)) return kind;
    }
    throw std::logic_error("this class is not one of the save models");
}

std::string ModelToJson(const BasePlayerModel& model) {
    return KindOf(model).toJson(model, false);
}

void PopulateModel(std::string_view json, BasePlayerModel& model) {
    KindOf(model).populate(json, model);
}

}  // namespace redoubt
