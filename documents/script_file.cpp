#include "documents/script_file.h"
