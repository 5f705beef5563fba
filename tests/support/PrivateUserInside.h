#pragma once
// The private user a test runs as (cmake/Pellidor.cmake) has its folders in the test's build folder. A
// run may ask for them inside another folder (PELLIDOR_TEST_USERS, which ./test sets to a folder named
// with accented letters): the home, settings, data, caches, state, runtime and print folders are then
// made at the same place under it, with the same permissions, and the test's environment names them
// there, for the program and for every process it starts.

#include <string>

// Moves the private user when asked; an error message when a folder cannot be made, else empty.
std::string MovePrivateUserWhereAsked();
