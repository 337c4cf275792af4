#pragma once

#include <functional>
#include <string>
#include <vector>

#include "widgets/kit/labels.h"

namespace redoubt {

/// An icon and an amount, as on a buy button: `PriceTag("gold", Value().BIND(txtPrice))`.
View PriceTag(const std::string& icon, const View& amount, float iconSize = 52);
/// The same in a capsule, as in a top bar. `Add` a `RoundButton("plus")` to end it with one.
View Counter(const std::string& icon, const View& amount);
/// A `Counter` that follows the player's gold.
View GoldCounter();
/// A square tile with a picture, and an amount in its corner.
View ItemSlot(const View& picture, const View& amount = {}, float size = 150);

/// A row of stars, of which the first few are earned.
class StarRow : public Component {
public:
    StarRow(int count, float size) : count(count), size(size) {}

    View Build();
    void SetStars(int earned);
    /// Lights them one after another, with a pop.
    void PopStars(int earned, float delay = 0);

private:
    int count;
    float size;
    std::vector<Ref<Node>> stars;
};
inline View Stars(int count = 3, float size = 48) {
    return Make<StarRow>(count, size);
}

/// A padlock on a veil over its parent.
class ItemLockPresenter : public Component {
public:
    View Build();
    /// The lock shakes, springs open and fades away; then the callback runs, if there is one.
    void RunAnimUnlock(std::function<void()> callback);
    /// Shuts the lock again, and its callback does not run.
    void StopUnlock();
    void TriggerCompleteUnlock();

private:
    void OnDisable() override;

    Ref<Image> padlock;
    std::function<void()> onCallbackCompleteUnlock;
};
inline View LockVeil() {
    return Make<ItemLockPresenter>();
}

/// These three take no room in their parent. The dot sits on its top right corner, the glowing frame goes round it,
/// and the rays turn about its middle: put them first, to be behind.
View RedDot();
View Highlight();
View Rays(float size, Color color = Theme::gold);

/// The view, for ever swelling a little, or turning.
View Pulsing(const View& view, float scale = 1.08f);
View Spinning(const View& view, float secondsPerTurn);

}  // namespace redoubt
