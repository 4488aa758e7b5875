/*
 * Keeps one set of links for the process, built on first use.
 */
#include "shell/data/GeneralDataLinks.h"

namespace JX::Data {

GeneralDataLinks& GeneralDataLinks::Current() {
    static GeneralDataLinks links;
    return links;
}

} // namespace JX::Data
