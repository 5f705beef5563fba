#pragma once
// A low folder whose header keeps to itself, and whose included piece reaches up.
