// A network of any size, the same for the same numbers, for measuring speed.
#pragma once

namespace server {

class Database;

void GenerateNetwork(Database& database, int substations, int equipmentPerSubstation);

} // namespace server
