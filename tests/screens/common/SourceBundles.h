#pragma once

#include <initializer_list>
#include <utility>

namespace test {

// Packs each {bundle, folder under assets/Bundles} from the sources into the bundle registry,
// as the bundle builder would, so screens load their pictures without a download.
void LoadSourceBundles(std::initializer_list<std::pair<const char*, const char*>> bundles);

}  // namespace test
