#pragma once

namespace framework {
class ClassRegistry;
}

namespace app {

/// Adds every class that the data files and cfg/windows.xml name.
void registerClasses(framework::ClassRegistry& classes);

} // namespace app
