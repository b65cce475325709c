#!/bin/bash
# Moodle VPL runs this to evaluate a submission, in a folder that holds the submitted files and
# the activity's execution files (this script, ventrik-trace and one .lab file). It writes
# vpl_execution, which VPL runs next and whose "Comment :=>>" and "Grade :=>>" lines it reads.
cat >vpl_execution <<'END'
#!/bin/bash
shopt -s nullglob nocaseglob
programs=(*.rom)
labs=(*.lab)
shopt -u nullglob nocaseglob
if [ ${#programs[@]} -ne 1 ] || [ ${#labs[@]} -ne 1 ]; then
    echo "Comment :=>>Submit exactly one program, a .rom file; this submission has ${#programs[@]}."
    echo "Grade :=>>0"
    exit 0
fi
chmod +x ./ventrik-trace
./ventrik-trace --lab "${labs[0]}" --format vpl "${programs[0]}"
exit 0
END
chmod +x vpl_execution
