// The buffers the call report's list, edit screens, print and save share.
#include "programs/callreport/callreport.h"

CallReportRecord call_report_record;
char call_report_pattern[CALL_KEY_SIZE];
char call_list_dates[CALL_LIST_ENTRIES][CALL_DATE_SIZE];
