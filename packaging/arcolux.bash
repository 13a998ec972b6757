# Bash completion of arcolux: its options, and the files each takes (batch files after --batch
# and --script, record files after --join, folders after --output, the program's own files for
# the window). It needs bash alone, not the bash-completion package's helpers.
_arcolux_files()
{
    local IFS=$'\n'
    COMPREPLY+=($(compgen -d -- "$2"))
    COMPREPLY+=($(compgen -f -X "!*.@($1)" -- "$2"))
}

_arcolux()
{
    local current=${COMP_WORDS[COMP_CWORD]} previous=${COMP_WORDS[COMP_CWORD-1]}
    local first=${COMP_WORDS[1]}
    COMPREPLY=()
    shopt -s extglob
    case $previous in
    --output)
        local IFS=$'\n'
        COMPREPLY=($(compgen -d -- "$current"))
        return
        ;;
    --batch | --script)
        _arcolux_files min "$current"
        return
        ;;
    --part | --threads)
        return
        ;;
    esac
    if ((COMP_CWORD == 1)) && [[ $current == -* ]]; then
        COMPREPLY=($(compgen -W '--batch --join --help --version' -- "$current"))
    elif [[ $first == --batch ]]; then
        [[ $current == -* ]] &&
            COMPREPLY=($(compgen -W '--output --part --threads --force --quiet --dry-run' -- "$current"))
    elif [[ $first == --join ]]; then
        if [[ $current == -* ]]; then
            COMPREPLY=($(compgen -W '--script --force' -- "$current"))
        else
            _arcolux_files mut "$current"
        fi
    elif [[ $current != -* ]]; then
        _arcolux_files 'mie|mut|min' "$current"
    fi
}
complete -o filenames -F _arcolux arcolux
