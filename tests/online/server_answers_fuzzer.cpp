// Whatever the game server answers is read or refused with an exception, by every reader of its answers.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "online/server/server_answers.h"
#include "player/ports/server_types.h"

namespace {

// Catches the refusals that derive from std::exception. Anything else that is thrown leaves the
// function and ends the run.
void Read(auto reader) {
    try {
        reader();
    } catch (const std::exception&) {
    }
}

}  // namespace

// Each reader gets the same bytes in a Read of its own, so a refusal by one does not keep the next
// from running.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace Answers = redoubt::ServerAnswers;
    // A view without a terminating zero, valid for this call.
    const std::string_view answer(reinterpret_cast<const char*>(data), size);
    Read([&] { Answers::StatusOf(answer); });
    Read([&] { Answers::LoginOf(answer); });
    Read([&] { Answers::StoredGames(answer); });
    Read([&] { Answers::StoredCoins(answer); });
    Read([&] { Answers::BoardInfoOf(answer); });
    Read([&] {
        if (const auto ranks = Answers::BoardRangeOf(answer)) {
            // The extra data is text that is parsed on demand, so it has to be asked for to be
            // tested.
            for (const auto& entry : ranks->rank_list) entry.ExtraData();
            if (ranks->rank_info) ranks->rank_info->ExtraData();
        }
    });
    Read([&] { Answers::ServerTimeOf(answer); });
    return 0;
}
