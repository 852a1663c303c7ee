#pragma once

namespace Quillmark {

// Adds the framework's widget components to the template registry, under the names the
// templates use. Called at start-up and by tests.
void RegisterFrameworkWidgets();

}  // namespace Quillmark
