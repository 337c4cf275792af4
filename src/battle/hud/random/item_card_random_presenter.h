#pragma once

#include <functional>

#include "battle/hud/random/belt.h"
#include "config/enums/objects.h"
#include "engine/scene/component.h"
#include "framework/view/view.h"

namespace redoubt {

class Button;
struct Cooldown;

/// One card of the random mode. It shows its kind, rides the conveyor, and asks the battle to select or swap it.
class ItemCardRandomPresenter : public Component {
public:
    View Build();

    /// A first card starts at the front of the belt; any other stays where it is, behind the last slot.
    void SetData(ObjectIndex kind, int serial, bool isHorizontal, bool isFirstSpawn, bool isFromBox);
    /// A card that has once come from the box keeps that look.
    void ChangeData(ObjectIndex kind, bool isFromBox);
    /// Goes a step towards the front, unless something is in the way.
    void Movement(float step, bool isCanRun);
    /// A card that would lie over another is neither seen nor tapped; it fades in once it has room.
    void ShowOnBelt(bool hasRoom);
    /// Flies to a screen point, where the callback runs and the card is destroyed.
    void RunAnim(Vec2 target, std::function<void()> callback);
    void DespawnItem();

    /// How far it has come along the belt.
    float Travel() const;
    /// Screen points.
    Vec2 GetPosItem() const;
    Vec2 GetPosItemFromTutorial() const;

    ObjectIndex objectIndex = ObjectIndex::none;
    /// Its serial number in the run.
    int indexCard = 0;
    /// The slot that it has reached, 0 being the front.
    int indexPoint = -1;
    /// It moved this frame.
    bool isRun = false;
    /// It waits for a card from the box to land on it.
    bool isStopAnimFromRandomBox = false;
    bool isSpawnFromRandom = false;
    /// Seconds of real time that a flight from the box takes.
    float durationAnim = 2;

private:
    void Start() override;
    void Update() override;

    /// What it plays as: for a mirror, the last card played.
    ObjectIndex ShownKind() const;
    void LoadInfoCard();
    void ShowSelected(bool selected);
    void OnTapped();
    bool IsBlocked() const;

    Ref<Button> btnSelect;
    Ref<CardFace> face;
    Ref<Node> pointTutorial;
    Belt belt;
    /// That of the ability it stands for, if any.
    const Cooldown* cooldown = nullptr;
    /// A mirror's watch on the last card played.
    Subscription mirroring;
};

}  // namespace redoubt
