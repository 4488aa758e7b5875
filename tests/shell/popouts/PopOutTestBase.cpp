/*
 * Registers the header's test component here, in one source file.
 */
#include "PopOutTestBase.h"

ENGINE_REGISTER(JX::Shell::PopOuts::Testing::CurrencyView)
