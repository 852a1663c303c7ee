/*
 * Builds the table of callables on first use; later calls share that one constant map.
 */
#include "server/Callables.h"

namespace server {

const std::map<std::string, Callable>& Callables() {
  static const std::map<std::string, Callable> table = [] {
    std::map<std::string, Callable> built;
    AddUserCallables(built);
    AddServerDataCallables(built);
    return built;
  }();
  return table;
}

}  // namespace server
