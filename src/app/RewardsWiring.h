#pragma once

namespace gorb {

// Opens the reward pages from the shell and the scene layer: the currency button's super page, the purchase
// confirmation's coins-for-ad offer, the camera's daily reward pack, and the scene root's reward-ad preload; gives
// the shop its reward ads.
void WireRewards();

} // namespace gorb
