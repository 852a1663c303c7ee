#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/http/WebRequest.h"
#include "content/packet/BasedPacket.h"

namespace Quillmark {

// A request whose result is the raw response body: a GET, or a POST of form fields or
// of a JSON body.
class BytesPacket : public BasedPacket {
 public:
  using OnResultHandler = std::function<void(const std::string& error, std::vector<uint8_t> bytes)>;

  explicit BytesPacket(OnResultHandler result) : m_Result(std::move(result)) {}

  void AddParameter(std::string key, std::string value);
  void AddHeader(std::string key, std::string value);
  void AddBody(std::string body) { m_Body = std::move(body); }

  engine::Task Execute(std::function<void()> onComplete) override;
  void DisposePacket() override;

 private:
  struct Form {
    std::vector<std::pair<std::string, std::string>> fields;
    std::vector<std::pair<std::string, std::string>> headers;
  };
  Form& GetForm();
  engine::WebRequest::Options CreateWWW() const;

  OnResultHandler m_Result;
  std::unique_ptr<Form> m_Form;
  std::string m_Body;
};

}  // namespace Quillmark
