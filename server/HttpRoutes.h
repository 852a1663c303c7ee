#pragma once

namespace httplib {
class Server;
}

namespace server {

class Backend;
class ContentFolder;

// Connects the backend's endpoints (listed in Backend.h) to an HTTP server.
void AddRoutes(httplib::Server& http, Backend& backend, const ContentFolder& content);

}  // namespace server
