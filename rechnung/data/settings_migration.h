// The one-time update of older settings and documents to the current data version
// ("v14" = 2), run at start-up.
#pragma once

// Takes over the print switches of the older version, fixes every document's VAT
// rates and price mode, and then records the new version, so that an interrupted
// run is resumed at the next start. 1 when done or not needed, 0 when a document
// could not be saved (the version then stays as it was).
int UpdateDataVersion();
