#pragma once

#include "config/enums/shop.h"
#include "engine/core/global.h"
#include "engine/core/observable.h"
#include "player/badges/reddot_presenter.h"

namespace redoubt {

/// Lights an event's button until its dialog has been opened once in this run of the program.
class ReddotBlackFridayPresenter : public RedDotPresenter {
public:
    static inline Global<Observable<bool>> isOpenBlarkFridayOffer, isOpenBlarkFridayEndless;

    EventIndex eventIndex = EventIndex::none;

private:
    void Start() override {
        const auto follow = [this](bool wasOpened) { Show(!wasOpened); };
        if (eventIndex == EventIndex::black_friday_offer) Subscribe(*isOpenBlarkFridayOffer, follow);
        if (eventIndex == EventIndex::black_friday_reward) Subscribe(*isOpenBlarkFridayEndless, follow);
    }
};

}  // namespace redoubt
