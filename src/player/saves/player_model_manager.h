#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/task.h"
#include "framework/common/scene_singleton.h"
#include "player/ports/server_status.h"
#include "player/saves/save_folder.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace redoubt {

/// What a load had to do about damaged files, from the best case to the worst.
enum class SaveRecovery { none, restoredGoodCopy, startedAfresh };

/// Owns the sixteen save models, and moves them to and from their files and the cloud.
///
/// Loading and restoring put new models in the place of the old. An old model stays in memory for whoever still looks
/// at it, but is never written again; nor is one that was never loaded, or whose file was cleared.
class PlayerModelManager : public SceneSingleton<PlayerModelManager> {
public:
    static constexpr int modelOrderVersion = 2;

    explicit PlayerModelManager(
        std::unique_ptr<IPlayerModelFile> modelFile = std::make_unique<PlayerModelFile_binary>());

    /// Reads every model. One without a file starts as a new player's; one with a damaged file falls back on its good
    /// copy. Throws `SaveFromNewerVersion` before it has changed anything.
    void LoadAllModels();
    /// Whether there is a manager whose models are the player's: loaded, and not cleared since.
    static bool IsLoaded();
    /// What the last load recovered from. Only the first call tells.
    SaveRecovery TakeRecovery();

    template <class Model>
    Model& GetPlayerModel() const {
        return static_cast<Model&>(GetPlayerModel(Model::className));
    }
    BasePlayerModel& GetPlayerModel(std::string_view name) const;
    static std::vector<std::string> GetListModelNames();
    std::string GetModelFilePath(const BasePlayerModel& model) const;

    /// A failure is shown to the player, once until saving works again, and thrown.
    void WriteModel(BasePlayerModel& model);
    void WriteAllModel();
    /// Deletes every file. The models in memory keep their state, but saving them does nothing from now on.
    void ClearAllModels();
    /// Lets one model be saved again after `ClearAllModels`, once the caller has made it fit for the next player.
    void ResumeSaving(const BasePlayerModel& model);

    /// Sends every model and then the currencies. Yields the first refusal, else success; while logged out it sends
    /// nothing and yields `invalid_user_token`.
    static Task<ServerAPIResponseStatus> UploadPlayerData();
    /// Applies a cloud copy and writes it; the game must then reload. With one bad entry it throws and changes nothing.
    void Decode(const OrderedMap<std::string, std::string>& dicModel,
                const OrderedMap<std::string, std::int64_t>& dicCurrency);

    /// The whole save as one Base64 text.
    std::string Encode() const;
    /// Applies such a text, as a cloud copy is applied.
    void Decode(std::string_view blob);
    /// The models that a text of that version holds.
    static std::span<const ModelKind> GetModelOrder(int version);

private:
    struct Slot {
        std::string_view name;
        std::unique_ptr<BasePlayerModel> model;
        bool isWritable = false;
    };

    std::size_t IndexOf(std::string_view name) const;
    void Load(const ModelKind& kind, FoundSave found);
    BasePlayerModel& Install(std::unique_ptr<BasePlayerModel> model);
    std::unique_ptr<BasePlayerModel> CopyOf(std::string_view name) const;
    void StopSaving();

    SaveFolder folder;
    std::vector<Slot> lModels;
    std::vector<std::unique_ptr<BasePlayerModel>> retired;
    SaveRecovery recovery = SaveRecovery::none;
    bool isLoaded = false;
    bool isFailingToSave = false;
};

}  // namespace redoubt
