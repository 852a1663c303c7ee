/*
 * Sends one web request, reports progress each frame while it waits, and hands either the bytes or
 * the error text to the result handler. A form is created when the first parameter or header is
 * added, and its presence decides which kind of body is sent.
 */
#include "content/packet/BytesPacket.h"

#include "engine/http/WebRequest.h"

namespace Quillmark {

void BytesPacket::AddParameter(std::string key, std::string value) {
  GetForm().fields.emplace_back(std::move(key), std::move(value));
}

void BytesPacket::AddHeader(std::string key, std::string value) {
  GetForm().headers.emplace_back(std::move(key), std::move(value));
}

BytesPacket::Form& BytesPacket::GetForm() {
  if (!m_Form) m_Form = std::make_unique<Form>();
  return *m_Form;
}

engine::WebRequest::Options BytesPacket::CreateWWW() const {
  engine::WebRequest::Options options;
  options.url = GetPath();
  // Once a form exists, even one holding only headers, m_Body is not sent.
  if (m_Form) {
    options.formFields = m_Form->fields;
    options.headers = m_Form->headers;
  } else {
    options.jsonBody = m_Body;
  }
  return options;
}

engine::Task BytesPacket::Execute(std::function<void()> onComplete) {
  {
    engine::WebRequest request(CreateWWW());
    request.Send();
    while (!request.IsDone()) {
      InvokeProgress(request.Progress());
      co_await engine::NextFrame();
    }
    // The loop ends without reporting the last state, so the final progress is passed on here,
    // before the result.
    InvokeProgress(request.Progress());
    if (m_Result) {
      if (request.Error().empty()) {
        m_Result({}, request.Bytes());
      } else {
        m_Result(request.Error(), {});
      }
    }
  }  // the request is released before the queue moves on
  if (onComplete) onComplete();
}

void BytesPacket::DisposePacket() {
  BasedPacket::DisposePacket();
  m_Result = nullptr;
  m_Form.reset();
}

}  // namespace Quillmark
