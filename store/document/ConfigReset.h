#pragma once
// Configure > Reset Configuration Data: the stored items of a configuration-data category are thrown
// away, so that it shows what a new database shows.

class CRegistersDocument;

// Asks first; with form templates among the category's collections, asks whether the user's own
// templates (those with a text) go too, or only the entries without a text. Forms and every other
// collection are emptied. Declining either question changes nothing. A change marks the database
// modified, lets the collections add their standard items again and tells the views.
void ResetConfigData(CRegistersDocument& document, int code);
