#pragma once

namespace Quillmark {

// Adds every framework component that templates name to the template registry (the
// widgets included). Called at start-up and by tests.
void RegisterFrameworkComponents();

}  // namespace Quillmark
