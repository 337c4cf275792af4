// Each scene's overlay, and the hands and arrows that go with it.

#include "tutorial/flow/tutorial_manager.h"
#include "tutorial/overlay/arrow_tutorial.h"
#include "tutorial/overlay/ui_tutorial.h"
#include "widgets/overlays/finger.h"

namespace redoubt {
namespace {

template <class T>
std::vector<Ref<T>> ComponentsOf(const std::vector<Ref<Node>>& nodes) {
    // The order is kept, so entry n stays the pointer that was spawned for location n. The nodes
    // must not be null.
    std::vector<Ref<T>> components;
    for (const Ref<Node>& node : nodes) components.emplace_back(node->Require<T>());
    return components;
}

}  // namespace

bool TutorialManager::IsHaveTutorial() {
    return static_cast<bool>(UITutorial::instance);
}

void TutorialManager::InitUITutorial(Node& parentUITutorial, Node& parentFinger) const {
    // A scene that has its overlay already keeps it, and a second call spawns no further hands or
    // arrows.
    if (IsHaveTutorial()) return;
    std::vector<Ref<Node>> fingers, arrows;
    for (int location = 0; location < TutorialConfigItem::LOCATION_TUT_COUNT; ++location) {
        // Once every tutorial is complete these lists fill with nulls, which SpawnUITutorial
        // leaves untouched.
        fingers.emplace_back(SpawnFinger(parentFinger));
        arrows.emplace_back(SpawnArrowTutorial(parentFinger));
    }
    SpawnUITutorial(parentUITutorial, fingers, arrows);
}

Node* TutorialManager::SpawnFinger(Node& parent) const {
    return IsCompleteAllTutorial() ? nullptr : &Make<Finger>().Hidden().AddTo(parent);
}

Node* TutorialManager::SpawnArrowTutorial(Node& parent) const {
    return IsCompleteAllTutorial() ? nullptr : &Make<ArrowTutorial>().Hidden().AddTo(parent);
}

void TutorialManager::SpawnUITutorial(Node& parent, const std::vector<Ref<Node>>& fingers,
                                      const std::vector<Ref<Node>>& arrows) const {
    // Must come before ComponentsOf, which dereferences the nodes: the two spawners above return
    // null in just this case.
    if (IsCompleteAllTutorial()) return;
    auto& overlay = AddItem<UITutorial>(parent);
    overlay.SetFinger(ComponentsOf<Finger>(fingers));
    overlay.SetArrowTutorial(ComponentsOf<ArrowTutorial>(arrows));
}

}  // namespace redoubt
