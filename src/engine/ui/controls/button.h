/*
 * Turns a tap that the base class lets through into a signal.
 */
#pragma once

#include "engine/ui/controls/control.h"

namespace redoubt {

class Button : public Control {
public:
    Signal<> onClick;

private:
    void Activate(const PointerEvent&) override { onClick.Emit(); }
};

}  // namespace redoubt
