/*
 * Checks what subscribers to observables, lists and timers receive, and in which order, even when
 * handlers change the source under them.
 */
#include <gmock/gmock.h>

#include "engine/core/observable_list.h"
#include "engine/core/stream.h"
#include "engine/engine.h"

namespace redoubt {
namespace {

using testing::ElementsAre;

// Collects received values in `seen`. Members are destroyed in reverse, so `gold` goes before the
// subscriptions to it.
class Observables : public testing::Test {
protected:
    void Watch(const auto& source) {
        group.Subscribe(source, [this](int value) { seen.push_back(value); });
    }

    Engine engine;
    Subscriptions group;
    std::vector<int> seen;
    Observable<int> gold{5};
};

TEST_F(Observables, GiveTheirValueAndThenOnlyChanges) {
    Watch(gold);
    for (int value : {5, 6, 6, 7}) gold.Set(value);
    group.Clear();
    gold.Set(8);
    EXPECT_THAT(seen, ElementsAre(5, 6, 7));
}

TEST_F(Observables, NobodyEndsOnAStaleValueWhenAHandlerSetsANewOne) {
    // This handler comes first and sets 30 while 130 is being delivered, so the later subscriber
    // must skip 130.
    group.Subscribe(gold, [this](int value) {
        if (value >= 100) gold.Set(value - 100);
    });
    Watch(gold);
    gold.Set(130);
    EXPECT_THAT(seen, ElementsAre(5, 30));
}

TEST_F(Observables, AHandlerMayResubscribeAndDestroyTheSource) {
    auto source = std::make_unique<Observable<int>>(0);
    // Skip(1) ignores the value given on subscribing. Resubscribing inside the handler delivers
    // the 1; the cleared subscription must not deliver it again.
    group.Subscribe(From(*source).Skip(1), [&] {
        group.Clear();
        Watch(*source);
        source.reset();
    });
    Watch(*source);
    source->Set(1);
    EXPECT_THAT(seen, ElementsAre(0, 1));
}

TEST_F(Observables, StreamsFilterAndCombine) {
    ObservableList<char> items;
    const auto sum = CombineLatest(gold, items.CountRx(), std::plus());
    // The sums are 5, 6, 7 and 8: the first is skipped, 7 is filtered out, and the others give 60
    // and 80.
    Watch(sum.Skip(1).Where([](int total) { return total != 7; }).Select([](int total) { return total * 10; }));
    items.Add('a');
    items.Add('b');
    gold.Set(6);
    EXPECT_THAT(seen, ElementsAre(60, 80));
}

TEST_F(Observables, AnIntervalKeepsItsBeatButDoesNotCatchUpAfterAStall) {
    Watch(Interval(1).Select([] { return 1; }));
    engine.RunFor(3.1);
    EXPECT_EQ(seen.size(), 3);
    // A frame of 600 seconds yields one beat, not 600.
    engine.RunFrame(600);
    engine.RunFor(0.5);
    EXPECT_EQ(seen.size(), 4);
}

}  // namespace
}  // namespace redoubt
