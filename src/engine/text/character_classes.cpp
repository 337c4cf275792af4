/*
 * Sorts characters by the general category that HarfBuzz's Unicode functions report: '+' and '€'
 * are symbols, while '#' counts as punctuation and is not.
 */
#include "engine/text/character_classes.h"

#include <hb.h>

namespace redoubt {

bool IsSymbol(char32_t character) {
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
        case HB_UNICODE_GENERAL_CATEGORY_MATH_SYMBOL:
        case HB_UNICODE_GENERAL_CATEGORY_CURRENCY_SYMBOL:
        case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_SYMBOL:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_SYMBOL: return true;
        default: return false;
    }
}

}  // namespace redoubt
