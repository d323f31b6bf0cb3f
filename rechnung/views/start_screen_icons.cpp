// The start screen's icon table.
#include "views/start_screen_icons.h"

namespace views {
namespace {

// Supplies the start screen's icons from two fixed tables, appending the administration entries
// after the common ones so that the common order stays the same for every user.
constexpr StartIcon kIcons[] = {
    {2049, 9, 32772}, {2050, 5, 32792}, {2051, 0, 32808}, {2053, 7, 32843}, {2054, 1, 32847},
    {2055, 11, 32891}, {2056, 4, 32905}, {2059, 6, 32980}, {197, 2, 32784},
};
constexpr StartIcon kAdminIcons[] = {{2058, 3, 32943}, {2057, 10, 32927}};

}  // namespace

std::vector<StartIcon> StartScreenIcons(bool admin) {
  std::vector<StartIcon> icons(std::begin(kIcons), std::end(kIcons));
  if (admin) icons.insert(icons.end(), std::begin(kAdminIcons), std::end(kAdminIcons));
  return icons;
}

}  // namespace views
