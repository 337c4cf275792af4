#pragma once

namespace redoubt {

class Hands;
class Outlook;

/// Plays the first card of the random mode's conveyor that has a use now. A crowded hand that has none swaps one.
void PlayCard(Hands& hands, const Outlook& outlook);

}  // namespace redoubt
