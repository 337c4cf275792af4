/*
 * Loads, writes, undoes and uploads the player's models, which sit in slots in the order of the
 * kinds table. Single saves pass through one write routine that refuses foreign or unloaded
 * models, and that merely marks the slot while a joint change is running. A joint change takes a
 * snapshot first, writes the marked slots afterwards and rolls back on any error. Imports from the
 * cloud or from a text are tried on copies before they reach the real models.
 */
#include "player/saves/player_model_manager.h"

#include "engine/core/log.h"
#include "engine/core/port.h"
#include "engine/net/crypto.h"
#include "framework/stream/binary_stream.h"
#include "player/models/currency_model.h"
#include "player/ports/dialogs.h"
#include "player/ports/game_server.h"
#include "player/saves/upload_hold.h"

namespace redoubt {

// The table is a compile-time constant, so these spans can be made during static initialisation.
// The first order covers indexes 0 to 13; the event models at 14 and 15 exist only in the second.
const std::span<const ModelKind> PlayerModelManager::modelOrder_v1 = ModelKinds().first(14);
const std::span<const ModelKind> PlayerModelManager::modelOrder_v2 = ModelKinds();
Global<SerialJob<ServerAPIResponseStatus>> PlayerModelManager::uploads{&PlayerModelManager::SendSaves};

PlayerModelManager::PlayerModelManager(std::unique_ptr<IPlayerModelFile> modelFile) : folder(std::move(modelFile)) {
    for (const ModelKind& kind : ModelKinds()) lModels.push_back({kind.name, kind.create()});
}

void PlayerModelManager::LoadAllModels() {
    isLoaded = false;
    recovery = SaveRecovery::none;
    folder.RemoveDrafts();
    // Slots and kinds are paired by index, which holds because the constructor filled the slots
    // from the same table. If a load throws, the manager's own isLoaded stays false.
    for (std::size_t i = 0; i < lModels.size(); ++i) Load(lModels[i], ModelKinds()[i]);
    isLoaded = true;
}

void PlayerModelManager::Load(Slot& slot, const ModelKind& kind) {
    BasePlayerModel& model = *slot.model;
    const SaveSource source = folder.Read(kind, model);
    if (source == SaveSource::goodCopy || source == SaveSource::lost) {
        // The damaged file is copied away before the write further down replaces it. The worst
        // outcome of all the models is kept: one restored and one lost give startedAfresh.
        folder.SetAside(kind);
        recovery = std::max(recovery,
                            source == SaveSource::lost ? SaveRecovery::startedAfresh : SaveRecovery::restoredGoodCopy);
    }
    // Set before the hooks and the write below, since WriteModel refuses a slot that is not
    // loaded.
    slot.isLoaded = true;
    if (source == SaveSource::none || source == SaveSource::lost) model.OnModelInitializing();
    // Whatever did not come from the file itself is written now, so that the good copy, which is
    // made from the file, has something to copy.
    if (source != SaveSource::file) WriteModel(model);
    folder.KeepGoodCopy(kind);
    model.OnModelLoaded();
}

bool PlayerModelManager::IsLoaded() {
    return instance && instance->isLoaded;
}

SaveRecovery PlayerModelManager::TakeRecovery() {
    return std::exchange(recovery, SaveRecovery::none);
}

std::size_t PlayerModelManager::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(lModels, name, &Slot::name);
    if (found == lModels.end()) Fail("there's no {} in lModels", name);
    return static_cast<std::size_t>(found - lModels.begin());
}

BasePlayerModel& PlayerModelManager::GetPlayerModel(std::string_view name) const {
    return *lModels[IndexOf(name)].model;
}

std::vector<std::string> PlayerModelManager::GetListModelNames() {
    std::vector<std::string> names;
    for (const ModelKind& kind : ModelKinds()) names.emplace_back(kind.name);
    return names;
}

std::string PlayerModelManager::GetModelFilePath(const BasePlayerModel& model) const {
    return folder.PathOf(KindOf(model));
}

void PlayerModelManager::WriteModel(BasePlayerModel& model) {
    // The slot is found by address, not by class, so a copy of a model can never be written over
    // the player's file.
    const auto slot = std::ranges::find(lModels, &model, [](const Slot& held) { return held.model.get(); });
    if (slot == lModels.end()) Fail("this {} is not the player's, and is not written", KindOf(model).name);
    if (!slot->isLoaded) Fail("{} is not loaded yet, and is not written over its file", slot->name);

    if (isHoldingBack) {
        slot->isHeldBack = true;
        return;
    }
    try {
        folder.Write(model);
        isFailingToSave = false;
    } catch (...) {
        // Three failed writes in a row show one message; a write that succeeds clears the flag,
        // and the next failure is shown again. Failures during a load are thrown without a
        // message.
        if (isLoaded && !std::exchange(isFailingToSave, true) && !isWritingTogether)
            Port<PlayerDialogsPort>::Get().DisplayToast("uitext_save_failed");
        throw;
    }
}

namespace {

Bytes StoredForm(BasePlayerModel& model) {
    BinaryWriter writer;
    FileStream_binaryWriter stream(writer);
    ReadOrWriteVersioned(stream, model);
    return std::move(writer.bytes);
}

}  // namespace

void PlayerModelManager::SaveTogether(const std::function<void()>& change) {
    if (isHoldingBack || isWritingTogether) return change();

    std::vector<Bytes> before;
    // The snapshot covers every loaded model, not just those that get saved, because the change
    // may alter one without saving it.
    for (Slot& slot : lModels) before.push_back(slot.isLoaded ? StoredForm(*slot.model) : Bytes());
    std::vector<Slot*> written;
    try {
        isHoldingBack = true;
        change();
        // Must be off before the loop, or WriteModel would mark the slots again instead of writing
        // them.
        isHoldingBack = false;
        isWritingTogether = true;
        for (Slot& slot : lModels) {
            if (!std::exchange(slot.isHeldBack, false)) continue;
            WriteModel(*slot.model);
            written.push_back(&slot);
        }
        isWritingTogether = false;
    } catch (...) {
        isHoldingBack = isWritingTogether = false;
        afterSaved.clear();
        for (std::size_t i = 0; i < lModels.size(); ++i) {
            Slot& slot = lModels[i];
            slot.isHeldBack = false;
            // Comparing the stored bytes leaves models that did not change alone, so their
            // observables are not set again.
            if (slot.isLoaded && StoredForm(*slot.model) != before[i])
                KindOf(*slot.model).restore(*slot.model, before[i]);
        }
        for (Slot* slot : written) {
            try {
                // If the third of three writes fails, the first two files already hold the undone
                // change and are written again from the restored models. This goes straight to the
                // folder, past the message and the flags of WriteModel, and a failure here is
                // logged so that the first error is the one thrown.
                folder.Write(*slot->model);
            } catch (const std::exception& error) {
                Log::Error("[save] {} keeps a change that was undone: {}", slot->name, error.what());
            }
        }
        throw;
    }
    // The list is emptied before the calls, so a callback that starts another joint change cannot
    // alter the list being walked.
    for (const auto& tell : std::exchange(afterSaved, {})) tell();
}

void PlayerModelManager::AfterSaved(std::function<void()> tell) {
    if (!isHoldingBack) return tell();
    afterSaved.push_back(std::move(tell));
}

void PlayerModelManager::WriteAllModel() {
    for (Slot& slot : lModels) WriteModel(*slot.model);
}

void PlayerModelManager::ClearAllModels() {
    for (const ModelKind& kind : ModelKinds()) folder.Delete(kind);
}

Task<ServerAPIResponseStatus> PlayerModelManager::UploadPlayerData() {
    return uploads->Run();
}

bool PlayerModelManager::IsUploading() {
    return uploads->IsBusy();
}

Wait PlayerModelManager::UntilUploaded() {
    return WaitUntil([] { return !IsUploading(); });
}

Task<ServerAPIResponseStatus> PlayerModelManager::SendSaves() {
    GameServerPort& server = Port<GameServerPort>::Get();
    if (!server.IsLoggedIn() || UploadHold::IsHeld()) co_return ServerAPIResponseStatus::invalid_user_token;
    if (!IsLoaded()) co_return ServerAPIResponseStatus::unknown_error;

    OrderedMap<std::string, std::string> dicModel;
    for (const Slot& slot : instance->lModels) dicModel[std::string(slot.name)] = ModelToJson(*slot.model);
    // Taken before the wait as a fallback: if the game is reloading when the answer comes, these
    // amounts are sent instead of fresh ones.
    auto dicCurrency = instance->GetPlayerModel<CurrencyModel>().GetDicCurrency();
    const ServerAPIResponseStatus modelStatus = co_await server.UploadPlayerData(std::move(dicModel));

    // The game went on meanwhile, and may be reloading.
    if (IsLoaded()) dicCurrency = instance->GetPlayerModel<CurrencyModel>().GetDicCurrency();
    const ServerAPIResponseStatus currencyStatus = co_await server.SaveCurrency(std::move(dicCurrency));
    // The currencies are sent even when the models were refused, but the models' refusal is the
    // one reported.
    co_return IsRefusal(modelStatus) ? modelStatus : currencyStatus;
}

std::unique_ptr<BasePlayerModel> PlayerModelManager::CopyOf(std::string_view name) const {
    const BasePlayerModel& held = GetPlayerModel(name);
    auto copy = KindOf(held).create();
    PopulateModel(ModelToJson(held), *copy);
    return copy;
}

void PlayerModelManager::Decode(const OrderedMap<std::string, std::string>& dicModel,
                                const OrderedMap<std::string, std::int64_t>& dicCurrency) {
    // Tried on copies first, so that one bad entry changes nothing.
    for (const auto& [name, json] : dicModel) PopulateModel(json, *CopyOf(name));
    for (const auto& [name, json] : dicModel) PopulateModel(json, GetPlayerModel(name));
    // Set after the models, so these amounts have the last word over those in a CurrencyModel
    // entry.
    GetPlayerModel<CurrencyModel>().SetDicCurrency(dicCurrency);
    WriteAllModel();
}

std::string PlayerModelManager::Encode() const {
    BinaryWriter writer;
    FileStream_binaryWriter stream(writer);
    writer.WriteInt32(modelOrderVersion);
    for (const ModelKind& kind : GetModelOrder(modelOrderVersion))
        ReadOrWriteVersioned(stream, GetPlayerModel(kind.name));
    return ToBase64(writer.bytes);
}

void PlayerModelManager::Decode(std::string_view blob) {
    const Bytes bytes = FromBase64(blob);
    const auto readInto = [&](const auto& modelOf) {
        BinaryReader reader(bytes);
        FileStream_binaryReader stream(reader);
        for (const ModelKind& kind : GetModelOrder(reader.ReadInt32())) ReadOrWriteVersioned(stream, modelOf(kind));
    };
    // Tried on copies first, so that a damaged text changes nothing.
    std::vector<std::unique_ptr<BasePlayerModel>> copies;
    // Each pass starts a new reader at the order version. A text of version 1 leaves the two event
    // models as they are, though all sixteen are written afterwards.
    readInto([&](const ModelKind& kind) -> BasePlayerModel& { return *copies.emplace_back(CopyOf(kind.name)); });
    readInto([&](const ModelKind& kind) -> BasePlayerModel& { return GetPlayerModel(kind.name); });
    WriteAllModel();
}

std::span<const ModelKind> PlayerModelManager::GetModelOrder(int version) {
    if (version == 1) return modelOrder_v1;
    if (version == 2) return modelOrder_v2;
    Fail("model order have an invalid version={}", version);
}

}  // namespace redoubt
