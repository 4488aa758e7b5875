#pragma once

namespace bench {

// A plant with two days to grow, left alone for a day, caught up in one batch of one-second steps.
void CatchUp();

} // namespace bench
