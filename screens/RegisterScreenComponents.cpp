#include "screens/RegisterScreenComponents.h"

void RegisterScreenComponents() {}
