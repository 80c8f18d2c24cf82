// The date of the entry being edited changed from inside its form: a click
// on the form's date heading opens the date choice over the form (the date
// menu for the calendar and the tickler, the program's own hooks for the
// expense and call report programs), then the form comes back with the new
// heading. After a chosen date the program's date-moved flag is set and the
// record's date text holds the new date; after Esc the date stays as it was.
#pragma once

void change_form_date();
