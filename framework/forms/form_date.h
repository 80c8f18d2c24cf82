// The date of the entry edited on a form, changed from inside the form (a
// click on its date heading): the date selection runs over the form, and a
// chosen date becomes the entry's new date.
#pragma once

void change_form_date();
