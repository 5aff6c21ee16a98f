# bash completion for zandavo-cli: commands, each command's options (from its --help) and, after
# --element, the names of the elements of the file named on the line.

_zandavo_cli_commands()
{
    "$1" --help 2>/dev/null | sed -n '/^Commands:/,$ s/^  \([a-z][a-z-]*\) .*/\1/p'
}

_zandavo_cli_options()
{
    "$1" "$2" --help 2>/dev/null |
        sed -n 's/^  *\(-[A-Za-z0-9?], \)\{0,1\}\(--[A-Za-z0-9-]*\).*/\2/p'
}

_zandavo_cli()
{
    local program=$1 cur=${COMP_WORDS[COMP_CWORD]} prev=
    [ "$COMP_CWORD" -gt 0 ] && prev=${COMP_WORDS[COMP_CWORD-1]}
    local command= file= i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
        -*) ;;
        *.[hH][oO][mM]) [ -n "$command" ] && [ -z "$file" ] && file=${COMP_WORDS[i]} ;;
        *) [ -z "$command" ] && command=${COMP_WORDS[i]} ;;
        esac
    done
    COMPREPLY=()
    local IFS=$'\n'
    if [ -z "$command" ]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W $'--help\n--version' -- "$cur"))
        else
            COMPREPLY=($(compgen -W "$(_zandavo_cli_commands "$program")" -- "$cur"))
        fi
        return 0
    fi
    case $prev in
    --element | -e)
        if [ -n "$file" ]; then
            local name
            # Names hold spaces: each is offered quoted for the shell.
            while IFS= read -r name; do
                [[ $name == "$cur"* ]] && COMPREPLY+=("$(printf '%q' "$name")")
            done < <("$program" list "${file/#\~/$HOME}" 2>/dev/null | cut -f2-)
        fi
        return 0
        ;;
    -o | --output)
        compopt -o filenames 2>/dev/null
        COMPREPLY=($(compgen -f -- "$cur"))
        return 0
        ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_zandavo_cli_options "$program" "$command")" -- "$cur"))
    else
        compopt -o filenames 2>/dev/null
        case $command in
        decode) COMPREPLY=($(compgen -f -X '!*.theo' -- "$cur") $(compgen -d -- "$cur")) ;;
        # After the .hom file, the recorded job: any file.
        import-readings) [ -n "$file" ] && COMPREPLY=($(compgen -f -- "$cur")) ||
            COMPREPLY=($(compgen -f -X '!*.[hH][oO][mM]' -- "$cur") $(compgen -d -- "$cur")) ;;
        *) COMPREPLY=($(compgen -f -X '!*.[hH][oO][mM]' -- "$cur") $(compgen -d -- "$cur")) ;;
        esac
    fi
    return 0
}

complete -F _zandavo_cli zandavo-cli
