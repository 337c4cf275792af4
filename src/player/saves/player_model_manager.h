#pragma once

#include "engine/core/global.h"
#include "engine/core/ordered_map.h"
#include "engine/core/serial_job.h"
#include "engine/core/task.h"
#include "framework/common/scene_singleton.h"
#include "player/ports/server_status.h"
#include "player/saves/save_folder.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace redoubt {

/// What a load had to do about damaged files, from the best case to the worst.
enum class SaveRecovery { none, restoredGoodCopy, startedAfresh };

/// Owns the sixteen save models, and moves them to and from their files and the cloud.
///
/// It makes one model of each class and keeps it for its whole life: loading and restoring read into the same objects,
/// so a reference to a model stays the player's. A read gives every observable, list and record of the model a new
/// instance, so subscribe once the models are loaded. A model that no load has reached yet is never written.
class PlayerModelManager : public SceneSingleton<PlayerModelManager> {
public:
    static constexpr int modelOrderVersion = 2;
    /// The models of a save text of the first order, which ends before the two event models, and of the second.
    static const std::span<const ModelKind> modelOrder_v1;
    static const std::span<const ModelKind> modelOrder_v2;

    explicit PlayerModelManager(
        std::unique_ptr<IPlayerModelFile> modelFile = std::make_unique<PlayerModelFile_binary>());

    /// Reads each model in turn and runs its loaded hook before the next is read. One without a file starts as a new
    /// player's; one with a damaged file falls back on its good copy. An error ends the load there, with the models
    /// before it loaded: `SaveFromNewerVersion` leaves that model's file and the later ones as they are.
    void LoadAllModels();
    /// Whether there is a manager whose models have all been loaded.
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
    /// Runs `change` with the saves that it makes held back, and then writes them one after another. When the change
    /// or one of those writes fails, every model is put back as its file had it before, in memory and on disk, and the
    /// error goes on to the caller, who tells the player: the models' own message is not shown then. Within another
    /// such change it simply runs.
    void SaveTogether(const std::function<void()>& change);
    /// Runs `tell` once what has been changed is saved: at once, or within such a change after its writes, and never
    /// when they fail. For a signal that others act on as though the change were kept.
    void AfterSaved(std::function<void()> tell);
    /// Deletes every file. The models in memory keep their state; the caller reloads the game or overwrites them.
    void ClearAllModels();

    /// Sends every model and then the currencies. Yields the first refusal, else success; while logged out, or while
    /// an `UploadHold` lives, it sends nothing and yields `invalid_user_token`.
    ///
    /// One upload runs at a time, since requests that arrive late would land over a later upload's. One asked for
    /// meanwhile waits for it and then sends the saves as they are by then, for every ask that came in that time.
    static Task<ServerAPIResponseStatus> UploadPlayerData();
    /// Whether an upload goes on or waits to.
    static bool IsUploading();
    /// Ends once no upload goes on or waits to, as the last one's requests are answered or fail.
    static Wait UntilUploaded();
    /// Applies a cloud copy to the models and writes them; the game must then reload. With one bad entry it throws and
    /// changes nothing.
    void Decode(const OrderedMap<std::string, std::string>& dicModel,
                const OrderedMap<std::string, std::int64_t>& dicCurrency);

    /// The whole save as one Base64 text.
    std::string Encode() const;
    /// Reads such a text into the models and writes them, whole or not at all, as a cloud copy is applied.
    void Decode(std::string_view blob);
    /// The models that a text of that version holds.
    static std::span<const ModelKind> GetModelOrder(int version);

private:
    struct Slot {
        std::string_view name;
        std::unique_ptr<BasePlayerModel> model;
        bool isLoaded = false;    ///< Until then it holds no player's state, and writing it would wipe the file.
        bool isHeldBack = false;  ///< A change that saves together has saved it.
    };

    std::size_t IndexOf(std::string_view name) const;
    void Load(Slot& slot, const ModelKind& kind);
    std::unique_ptr<BasePlayerModel> CopyOf(std::string_view name) const;
    static Task<ServerAPIResponseStatus> SendSaves();

    static Global<SerialJob<ServerAPIResponseStatus>> uploads;

    SaveFolder folder;
    std::vector<Slot> lModels;
    SaveRecovery recovery = SaveRecovery::none;
    bool isLoaded = false;
    bool isFailingToSave = false;
    bool isHoldingBack = false;
    bool isWritingTogether = false;
    std::vector<std::function<void()>> afterSaved;
    /// Held for this manager's saves only: a reload or a new start begins with none.
    int uploadHolds = 0;

    friend class UploadHold;
};

}  // namespace redoubt
