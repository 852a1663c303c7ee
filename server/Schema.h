#pragma once

namespace server {

class Database;

// Creates the backend's tables when they are missing.
void CreateSchema(Database& db);

}  // namespace server
