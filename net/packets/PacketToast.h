#pragma once

#include <cstdint>
#include <functional>

// The pooled toast with a bundle text; `onShown` runs when it shows.
void ShowPacketToast(int32_t bundleTextCode, std::function<void()> onShown);
// The toast with the toast effect.
void ShowToastWithEffect(int32_t bundleTextCode);
// The cancel effect.
void PlayCancelEffect();
