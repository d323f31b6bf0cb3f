// The top floor of the floors check's test tree.
#pragma once
